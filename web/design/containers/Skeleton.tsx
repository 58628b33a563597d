// The loading, error and empty wrapper of data screens. An error wins over emptiness, and both
// replace the children; while loading, a layer covers the children.
import type { ReactNode } from 'react';
import { StyleSheet, View } from 'react-native';
import { Empty } from './Empty';

export interface SkeletonProps {
  isLoading?: boolean;
  loading?: ReactNode;
  isError?: boolean;
  isEmpty?: boolean;
  errorMessage?: string;
  refetch?: () => void;
  backgroundColor?: string;
  children?: ReactNode;
}

export function Skeleton({ isLoading, loading, isError, isEmpty, errorMessage = '服务器出错啦！', refetch, backgroundColor, children }: SkeletonProps) {
  if (isError) return <Empty message={errorMessage} buttonText="刷新页面" onPress={refetch} />;
  if (isEmpty) return <Empty message="还没有数据哦～" />;
  return (
    <View style={styles.container}>
      {children}
      {isLoading && <View style={[StyleSheet.absoluteFill, { backgroundColor }]}>{loading}</View>}
    </View>
  );
}

const styles = StyleSheet.create({
  container: { flex: 1 },
});
